/*
 * Lays out three gauges: the air systems panel with its pressurisation controls, the equipment
 * cooling panel and the cabin altitude panel. Small builders return widgets that hold the address
 * of a state variable to show and the handler to call on a click, so drawing and input meet only
 * in that shared state. Larger builders group these widgets, and the function at the end appends
 * the finished gauges. In the strings of switch names, a bar parts one position from the next, and
 * an empty name is a position without a legend.
 */
#include "panels/air_systems.h"
#include "common/text.h"
#include "panels/gauges/gauges.h"
#include "panels/panel.h"
#include "panels/pressurisation.h"
#include "state/panels/pressurisation.h"
#include "state/persistence/options.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/bleed_air.h"
#include "state/systems/equipment/air.h"
#include "state/systems/pressurisation.h"
#include "variants/variant_profile.h"

namespace {

using enum LampColor;
using enum Side;

Widget AirTempIndicator(Rect box) {
    // Both meters fill the same box under opposite conditions, so exactly one shows. Each has its
    // own variable, already in its own unit, because the two scales differ: 0 to 100 against 20 to
    // 220 over the same 240 degrees. The condition is handed over as a function, not as a result,
    // so it is not settled when the gauge is built.
    return Group({
        Meter(box, "AIR\nTEMP \u00B0C", DialScale::Even(0, 100, 20, -120, 120), &g_AirTemperatureIndicator).When([] {
            return !UsesPounds();
        }),
        Meter(box, "AIR\nTEMP \u00B0F", DialScale::Even(20, 220, 40, -120, 120), &g_AirTemperatureIndicatorF)
            .When(UsesPounds),
    });
}

Widget RecircFan(Side side, Rect box, std::string legend) {
    return Toggle(box, std::move(legend), "OFF|AUTO", &g_AirRecircFanSwitch[side])
        .Click({AirSystemsRecircFanSwitchToggle, side});
}

// The x is the selector's left edge. The lamp is 43 wide above a selector of 59, so an inset of 8
// centres it. The eight positions, 45 degrees apart from 180, fill the circle: OFF at 180, C at
// 225, AUTO at 360, which is the top of the count again at 0, and W at 135.
Widget Zone(AirZone zone, int x, std::string name) {
    return Group({
        Lamp({x + 8, 145, 43, 22}, "ZONE\nTEMP", Amber, &g_ZoneTempLight[zone]),
        Selector({x, 171, 59, 70}, std::move(name), "OFF|C|||AUTO|||W", &g_AirTempSelector[zone], Detents{180, 45})
            .StepsLeftRight({AirSystemsTempSelectorStep, zone}),
    });
}

// The source selector's seven names follow its stored position, 0 for CONT CAB to 6 for L PACK, so
// their order can't be changed alone. The two-zone layout shows the same variable with only two
// names.
Widget ThreeZoneControls() {
    return Group({
        AirTempIndicator({12, 12, 80, 80}),
        Selector({124, 14, 106, 92}, "", "CONT\nCAB|FWD\nDUCT|AFT\nDUCT|FWD\nCAB|AFT\nCAB|R\nPACK|L\nPACK",
                 &g_AirTempSourceSelector)
            .ClickedIn({134, 19, 85, 82})
            .StepsLeftRight(AirSystemsTempSourceSelectorStep),
        Toggle({90, 81, 38, 58}, "TRIM AIR", "OFF|ON", &g_AirTrimAirSwitch).Click(AirSystemsTrimAirSwitchToggle),
        Zone(AirZone::ControlCabin, 23, "CONT CAB"),
        Zone(AirZone::ForwardCabin, 91, "FWD CAB"),
        Zone(AirZone::AftCabin, 158, "AFT CAB"),
        RecircFan(Left, {36, 273, 36, 59}, "L RECIRC\nFAN"),
        RecircFan(Right, {164, 273, 36, 59}, "R RECIRC\nFAN"),
    });
}

// The overheat lamp's zone is passed apart from the side because the two don't map onto each
// other: the right valve takes the forward cabin's lamp, although the PASS CABIN selector of the
// same layout belongs to the aft cabin's entry.
Widget MixValve(Side side, int x, AirZone overheatLamp) {
    // The valve position runs from 0 at C to 100 at H, with an unnamed mark at 50 in the middle,
    // at 0 degrees.
    const DialScale scale{{{0, -60, "C"}, {50, 0, ""}, {100, 60, "H"}}};
    return Group({
        Meter({x, 22, 66, 66}, "AIR MIX\nVALVE", scale, &g_AirMixValvePosition[side]),
        Lamp({x + 9, 108, 48, 22}, "DUCT\nOVERHEAT", Amber, &g_ZoneTempLight[overheatLamp]),
    });
}

// Shows the same array as the three-zone selectors, but the positions mean other things: 0 is AUTO
// here and OFF there, and 4 is OFF here and AUTO there. Code that reads a position must know which
// layout is fitted.
Widget CabinSelector(AirZone zone, Rect box, std::string name) {
    return Selector(box, std::move(name), "AUTO||WARM||OFF||COOL|", &g_AirTempSelector[zone], Detents{0, 45})
        .StepsLeftRight({AirSystemsTempSelectorStep, zone});
}

// The source selector has two positions, at -30 and 30 degrees, and a click on it passes a forward
// step whichever half is hit. Only the right recirculation fan appears in this layout.
Widget TwoZoneControls() {
    return Group({
        MixValve(Left, 10, AirZone::ControlCabin),
        MixValve(Right, 159, AirZone::ForwardCabin),
        Selector({78, 25, 74, 60}, "", "SUPPLY\nDUCT|PASS\nCABIN", &g_AirTempSourceSelector, Detents{-30, 60})
            .ClickedIn({85, 25, 60, 60})
            .Click({AirSystemsTempSourceSelectorStep, Step::Forward}),
        AirTempIndicator({81, 80, 72, 72}),
        CabinSelector(AirZone::ControlCabin, {7, 151, 105, 91}, "CONT CABIN"),
        CabinSelector(AirZone::AftCabin, {127, 149, 107, 92}, "PASS CABIN"),
        RecircFan(Right, {159, 271, 46, 64}, "RECIRC FAN"),
    });
}

// One scale serves the dial and both needles, so the marks and the readings can't drift apart. It
// gives 3 degrees to each unit: 20 stands at -60 and 40 at 0.
Widget DuctPressureIndicator() {
    constexpr Rect kBox{78, 310, 80, 80};
    const DialScale scale = DialScale::Even(0, 80, 20, -120, 120);
    return Group({
        Dial(kBox, "DUCT\nPRESS", scale),
        Needle(kBox, scale, &g_DuctNeedle[Right], 0.85, "R"),
        Needle(kBox, scale, &g_DuctNeedle[Left], 0.85, "L"),
    });
}

// The bleed switch and the lamps take their places from the caller, while the pack switch has its
// own, as it doesn't line up with the bleed switch on the left side: 24 against 23.
Widget PackAndBleed(Side side, int switchX, int lampX) {
    // Kept apart from the group so that it can be wrapped in its glow below. The glow reads the
    // same variable as the lamp, which keeps the two in step.
    const Widget bleed =
        Toggle({switchX, 505, 37, 66}, Format("ENG %d\nBLEED", Number(side)), "OFF|ON", &g_AirEngineBleedSwitch[side]);
    return Group({
        Toggle({side == Left ? 24 : 177, 380, 38, 71}, side == Left ? "L PACK" : "R PACK", "OFF|AUTO|HIGH",
               &g_AirPackSwitch[side])
            .StepsUpDown({AirSystemsPackSwitchStep, side}),
        Lamp({lampX, 451, 46, 17}, "PACK", Amber, &g_PackLight[side]),
        Lamp({lampX, 468, 46, 18}, "WING-BODY\nOVERHEAT", Amber, &g_WingBodyOverheatLight[side]),
        Lamp({lampX, 486, 46, 18}, "BLEED\nTRIP OFF", Amber, &g_BleedTripOffLight[side]),
        // A bleed switch glows while the BLEED TRIP OFF lamp of its side is lit, on either side alike: a switch glowing
        // beside a dark lamp would tell the crew of a trip that has not happened.
        ShoneOn(bleed, Amber, &g_BleedTripOffLight[side]).Click({AirSystemsEngineBleedSwitchToggle, side}),
    });
}

// Holds what the two sides share, and calls for the parts of each side in between. The overheat
// test acts while it is held; the trip reset takes clicks only in the lower middle of its box,
// with 6 left out at either side and 8 at the top.
Widget BleedAir() {
    const Widget apuBleed = Toggle({77, 505, 37, 66}, "APU\nBLEED", "OFF|ON", &g_AirApuBleedSwitch);
    return Group({
        Lamp({44, 248, 48, 21}, "DUAL\nBLEED", Amber, &g_DualBleedLight),
        Lamp({94, 248, 48, 21}, "RAM DOOR\nFULL OPEN", Blue, &g_RamDoorLight[Left]),
        Lamp({144, 248, 48, 21}, "RAM DOOR\nFULL OPEN", Blue, &g_RamDoorLight[Right]),
        DuctPressureIndicator(),
        Button({175, 339, 38, 39}, "OVHT\nTEST", &g_AirDuctOverheatTest)
            .Click(AirSystemsOverheatTestButton, kWhileHeld),
        Toggle({98, 401, 42, 73}, "ISOLATION\nVALVE", "CLOSE|AUTO|OPEN", &g_AirIsolationValveSwitch)
            .StepsUpDown(AirSystemsIsolationValveSwitchStep),
        PackAndBleed(Left, 23, 50),
        PackAndBleed(Right, 177, 141),
        Button({98, 478, 40, 33}, "TRIP RESET").ClickedIn({104, 486, 28, 25}).Click(AirSystemsTripResetButton),
        // The APU bleed joins the left side's duct, so its switch glows with the left lamp, and as the engine
        // switches do: while that lamp is lit.
        ShoneOn(apuBleed, Amber, &g_BleedTripOffLight[Left]).Click(AirSystemsApuBleedSwitchToggle),
    });
}

// Stands on a plate that fills the panel from 576 down to its lower edge at 800. The altitude
// knobs turn by holding or by the wheel. The outflow switch has an unnamed centre between CLOSE
// and OPEN and is worked only while held.
Widget PressurisationController() {
    const DialScale valveScale{{{0, -60, "C"}, {50, 0, ""}, {100, 60, "O"}}};
    return Group({
        Plate({0, 576, 235, 224}),
        Lamp({18, 582, 48, 21}, "AUTO\nFAIL", Amber, &g_AutoFailLight),
        Lamp({68, 582, 48, 21}, "OFF SCHED\nDESCENT", Amber, &g_OffSchedDescentLight),
        Lamp({118, 582, 48, 21}, "ALTN", Green, &g_PressAltnLight),
        Lamp({168, 582, 48, 21}, "MANUAL", Green, &g_PressManualLight),
        Label({78, 616}, "FLT ALT"),
        DigitWindow({46, 625, 65, 17}, g_FlightAltitudeDigits),
        Knob({48, 647, 61, 52}, "", kFlightAltKnobPictures, &g_PressFlightAltKnob)
            .StepsLeftRight(PressurisationFlightAltKnobTurn, kHeldOrWheeled),
        Label({78, 705}, "LAND ALT"),
        DigitWindow({46, 714, 65, 17}, g_LandingAltitudeDigits),
        Knob({48, 736, 61, 52}, "", kLandingAltKnobPictures, &g_PressLandingAltKnob)
            .StepsLeftRight(PressurisationLandingAltKnobTurn, kHeldOrWheeled),
        Meter({139, 609, 56, 56}, "VALVE", valveScale, &g_OutflowValvePosition),
        Toggle({140, 668, 55, 45}, "", "CLOSE||OPEN", &g_PressOutflowValveSwitch, Throw::Right)
            .StepsLeftRight(PressurisationOutflowSwitchHold, kWhileHeld),
        Selector({129, 726, 61, 67}, "", "AUTO|ALTN|MAN", &g_PressModeSelector)
            .StepsLeftRight(PressurisationModeSelectorStep),
    });
}

Gauge AirSystems() {
    // Read once, while the gauge is built, so the variant must be settled by then. Both
    // temperature layouts are built at the same place and fitted under opposite conditions, which
    // leaves one of them on the panel.
    const bool longBody = Variant().IsLongBody();
    return Panel("Air_Systems", {235, 800},
                 {ThreeZoneControls().FittedIf(longBody), TwoZoneControls().FittedIf(!longBody), BleedAir(),
                  PressurisationController()})
        .Tooltip("Air_Systems");
}

Gauge EquipCooling() {
    return Panel("Equip_Cooling", {102, 118},
                 {
                     Label({51, 16}, "EQUIP COOLING"),
                     Toggle({4, 26, 32, 54}, "SUPPLY", "NORM|ALTN", &g_CoolingSupplySwitch)
                         .Click(EquipCoolingSupplySwitchToggle),
                     Toggle({65, 26, 32, 54}, "EXHAUST", "NORM|ALTN", &g_CoolingExhaustSwitch)
                         .Click(EquipCoolingExhaustSwitchToggle),
                     Lamp({4, 85, 38, 20}, "OFF", Amber, &g_EquipCoolingSupplyOffLight),
                     Lamp({60, 85, 38, 20}, "OFF", Amber, &g_EquipCoolingExhaustOffLight),
                 })
        .Tooltip("Equip Cooling");
}

// The pointer is followed at each call, so the needle keeps up with the variable. A failed
// indicator reads 0 whatever the value, and that goes for all three needles of the cabin altitude
// gauge.
double CabinIndication(const double* value) { return g_CabinIndicatorFailed ? 0 : *value; }
// For scales that begin at 0: a cabin at -200 feet shows 0. The climb rate uses the function above
// instead, since its negative values have to show.
double CabinIndicationFromZero(const double* value) { return std::max(0.0, CabinIndication(value)); }

// Differential pressure and cabin altitude share one dial, told apart by the length of their
// needles: 0.92 for pressure and 0.52 for altitude. Pressure is even at 32 degrees for each psi,
// so 5 psi stands at 160.
Gauge CabinAltitude() {
    constexpr Rect kDualDial{20, 8, 126, 126};
    const DialScale pressure = DialScale::Even(0, 10, 1, 0, 320);
    // Both of these spread their low values out.
    const DialScale altitude{{{0, 0, "0"},
                              {5000, 65, "5"},
                              {10000, 125, "10"},
                              {20000, 205, "20"},
                              {30000, 260, "30"},
                              {40000, 295, ""},
                              {50000, 320, "50"}}};
    // Zero lies at -90 degrees, so a failed indicator shows level flight of the cabin. The names
    // carry no sign: climb and descent are told apart by the side of zero. A climb of 500 moves
    // the needle 35 degrees, yet the last 2000 take only 60.
    const DialScale rate{{{-4000, -260, "4"},
                          {-2000, -200, "2"},
                          {-1000, -160, "1"},
                          {-500, -125, ".5"},
                          {0, -90, "0"},
                          {500, -55, ".5"},
                          {1000, -20, "1"},
                          {2000, 20, "2"},
                          {4000, 80, "4"}}};
    return Panel("Cabin_Altitude", {231, 226},
                 {
                     Dial(kDualDial, "", pressure, altitude),
                     Label({186, 22}, "DIFF PRESS PSI\nCABIN ALT x1000", Easel::kNameSize),
                     Needle(kDualDial, altitude, {CabinIndicationFromZero, &g_CabinAltitude}, 0.52),
                     Needle(kDualDial, pressure, {CabinIndicationFromZero, &g_CabinDifferentialPressure}, 0.92),
                     Meter({41, 137, 84, 84}, "", rate, {CabinIndication, &g_CabinRate}),
                     Label({166, 202}, "CABIN CLIMB\n1000 FT/MIN", Easel::kNameSize),
                     Button({166, 49, 37, 40}, "ALT HORN\nCUTOUT", &g_CabinHornCutout).Click(CabinAltHornCutoutButton),
                     Label({184, 123}, "HIGH ALT\nLANDING"),
                     SplitLamp({162, 133, 44, 44}, {{"ON", White, 0}, {"INOP", Amber, 1}}, &g_CabinAltLandingSwitch)
                         .Click(CabinAltLandingSwitchToggle),
                 })
        .Tooltip("Cabin Altitude");
}

} // namespace

// Appends without looking for what is there already, so a second call on the same list would add
// the gauges twice.
void AddAirSystemGauges(std::vector<Gauge>& gauges) {
    gauges.insert(gauges.end(), {AirSystems(), EquipCooling(), CabinAltitude()});
}
