/*
 * Describes the texture gauges, mostly one function to a panel: each fills a TextureSheet with
 * readings of the shared state and finishes it under the gauge's name. The sequence of calls
 * inside a function is the layout, because the sheet gives out cells in that sequence. Lamps that
 * a variant lacks are still added and only marked as not fitted, so the cells after them stay
 * where they are. AddTextureGauges runs the functions and appends their results to the caller's
 * list.
 */
#include <array>
#include <span>
#include <utility>

#include "common/text.h"
#include "gauge/widgets.h"
#include "panels/gauges/lamps.h"
#include "state/autoflight/mcp_display.h"
#include "state/pages/bite_tests.h"
#include "state/panels/engines.h"
#include "state/panels/fire.h"
#include "state/panels/pressurisation.h"
#include "state/panels/warnings.h"
#include "state/panels/yoke.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"
#include "state/systems/autobrake.h"
#include "state/systems/bleed_air.h"
#include "state/systems/cabin_calls.h"
#include "state/systems/doors.h"
#include "state/systems/electrical.h"
#include "state/systems/engine_control.h"
#include "state/systems/fire_protection.h"
#include "state/systems/flaps.h"
#include "state/systems/flight_controls.h"
#include "state/systems/fuel.h"
#include "state/systems/gear.h"
#include "state/systems/gpws.h"
#include "state/systems/hydraulics.h"
#include "state/systems/irs.h"
#include "state/systems/isdu.h"
#include "state/systems/parking_brake.h"
#include "state/systems/pressurisation.h"
#include "state/systems/speedbrake.h"
#include "state/systems/trim_indications.h"
#include "state/systems/warning_lights.h"
#include "state/systems/wheel_brakes.h"
#include "variants/variant_profile.h"
#include "vc/gauges/gauges.h"
#include "vc/gauges/texture_sheet.h"

namespace {

using enum LampColor;
using enum Side;
using InTheDark = TextureSheet::InTheDark;

constexpr Rect kCell = TextureSheet::kCell;

// Adds one lamp for each side in consecutive cells. The address of each element is passed on, so
// lit has to be taken by reference and callers hand in state that lasts, not a temporary.
void Twins(TextureSheet& sheet, const char* legend, const PerSide<bool>& lit, LampColor color = Amber) {
    for (Side side : kSides) sheet.Light(legend, &lit[side], color);
}

void ValveLights(TextureSheet& sheet, const char* legend, std::span<const ValveLight> states) {
    // The lamp is given the address of the state, which is why the loop must not copy it.
    for (const ValveLight& state : states) sheet.Light(ValveLamp(kCell, legend, &state));
}

Gauge AirSystems() {
    // The variant is read once, while the gauge is being described, so it must be settled before
    // AddTextureGauges runs.
    const bool longBody = Variant().IsLongBody();
    TextureSheet sheet;
    sheet.Digits(g_FlightAltitudeDigits);
    sheet.Digits(g_LandingAltitudeDigits);
    sheet.Light("DUAL\nBLEED", &g_DualBleedLight);
    Twins(sheet, "RAM DOOR\nFULL OPEN", g_RamDoorLight, Blue);
    Twins(sheet, "PACK", g_PackLight);
    Twins(sheet, "WING-BODY\nOVERHEAT", g_WingBodyOverheatLight);
    Twins(sheet, "BLEED\nTRIP OFF", g_BleedTripOffLight);
    sheet.Light("AUTO\nFAIL", &g_AutoFailLight);
    sheet.Light("OFF SCHED\nDESCENT", &g_OffSchedDescentLight);
    sheet.Light("ALTN", &g_PressAltnLight, Green);
    sheet.Light("MANUAL", &g_PressManualLight, Green);
    sheet.Light("OFF", &g_EquipCoolingSupplyOffLight);
    sheet.Light("OFF", &g_EquipCoolingExhaustOffLight);
    // Both sets of zone lamps are added for any body and read the same flags, but only one set is
    // fitted. Leaving out the ZONE TEMP lamps on a short body would move the DUCT OVERHEAT ones
    // into their cells.
    for (const bool& lit : g_ZoneTempLight) sheet.Light(Lamp(kCell, "ZONE\nTEMP", Amber, &lit).FittedIf(longBody));
    for (AirZone zone : {AirZone::ControlCabin, AirZone::ForwardCabin})
        sheet.Light(Lamp(kCell, "DUCT\nOVERHEAT", Amber, &g_ZoneTempLight[zone]).FittedIf(!longBody));
    return sheet.Finish("Air_Systems_VC");
}

void AddModeLights(TextureSheet& sheet) {
    // This has to be a reference, since the table below stores addresses of its members, and those
    // of a local copy would dangle after the return.
    const McpLights& lights = g_McpLights;
    // The rows follow the order of the cells, so a new key belongs after the last lamp of the
    // whole sheet and not in this table.
    const std::pair<const char*, const bool*> keys[] = {
        {"N1", &lights.n1},           {"SPEED", &lights.speed},      {"VNAV", &lights.vnav},
        {"LVL CHG", &lights.lvlChg},  {"HDG SEL", &lights.hdgSel},   {"LNAV", &lights.lnav},
        {"VOR LOC", &lights.vorLoc},  {"APP", &lights.app},          {"ALT HOLD", &lights.altHold},
        {"V/S", &lights.vs},          {"CMD A", &lights.cmd[Left]},  {"CMD B", &lights.cmd[Right]},
        {"CWS A", &lights.cws[Left]}, {"CWS B", &lights.cws[Right]},
    };
    for (const auto& [legend, lit] : keys) sheet.Light(LitKey(kCell, legend, lit));
    sheet.Light("", &lights.atArm, Green);
    Twins(sheet, "MA", lights.master, Green);
}

// Serves two gauges that differ in name, digit colour and what is left in the dark. Their cells
// agree because both run through the same calls.
Gauge ModeControlPanel(std::string name, LampColor digitColor, InTheDark inTheDark) {
    const CellStyle style{"0123456789 A-+.", digitColor};
    TextureSheet sheet;
    sheet.Digits(g_McpCourseDigits[Left], style);
    // The limit symbol takes the cell before the speed digits, just as the sign below takes the
    // one before the vertical speed digits. The two courses are apart, one at the start of the
    // digits and one at their end.
    sheet.Digit(&g_McpSpeedLimitSymbol, style);
    sheet.Digits(g_McpSpeedDigits, style);
    sheet.Digits(g_McpHeadingDigits, style);
    sheet.Digits(g_McpAltitudeDigits, style);
    sheet.Digit(&g_McpVsSign, style);
    sheet.Digits(g_McpVsDigits, style);
    sheet.Digits(g_McpCourseDigits[Right], style);
    AddModeLights(sheet);
    sheet.Light(Lamp(kCell, "A/P\nP/RST", {Red, Amber}, &g_LampAp));
    sheet.Light(Lamp(kCell, "A/T\nP/RST", {Red, Amber}, &g_LampAt));
    // This reading is a function with the pilot bound to it, not the address of a stored flag.
    for (Side pilot : kSides) sheet.Light("FMC\nP/RST", {FmcLightLit, pilot});
    return sheet.Finish(std::move(name), inTheDark);
}

Gauge Electrical() {
    const ElectricalMeterDigits& meter = g_ElectricalMeterDigits;
    // The spans refer to the arrays inside the global, so the addresses that Digits takes from
    // them stay valid after this local table is gone.
    const std::span<const int> readouts[] = {meter.dcAmps, meter.acFrequency, meter.dcVolts, meter.acAmps,
                                             meter.acVolts};
    TextureSheet sheet;
    // Only the colour is named, so the rest of the style keeps its defaults.
    for (std::span<const int> codes : readouts) sheet.Digits(codes, {.color = Green});
    sheet.Light("BAT\nDISCHARGE", &g_BatDischargeLight);
    sheet.Light("TR UNIT", &g_TrUnitLight);
    sheet.Light("ELEC", &g_ElecLight);
    sheet.Light("STANDBY\nPWR OFF", &g_StandbyPowerOffLight);
    Twins(sheet, "DRIVE", g_DriveLight);
    sheet.Light("GRD POWER\nAVAILABLE", &g_GroundPowerAvailableLight, Blue);
    Twins(sheet, "TRANSFER\nBUS OFF", g_TransferBusOffLight);
    Twins(sheet, "SOURCE\nOFF", g_SourceOffLight);
    Twins(sheet, "GEN OFF\nBUS", g_GenOffBusLight, Blue);
    sheet.Light("APU GEN\nOFF BUS", &g_ApuGenOffBusLight, Blue);
    return sheet.Finish("Electrical_VC");
}

// Lays out one window as its codes followed by its three marks. The left window thus fills an
// unbroken run of cells before the right one starts, and a change to the length of its codes would
// shift the right window and all the lamps.
void AddIrsWindow(TextureSheet& sheet, std::span<const int> codes, const std::array<bool, 3>& marks) {
    sheet.Digits(codes, {"0123456789 ENS W H"});
    // Each mark is a bool, and its string holds one character for each of the two values, the
    // blank first.
    sheet.Digit(&marks[0], {" o"});
    sheet.Digit(&marks[1], {" ."});
    sheet.Digit(&marks[2], {" '"});
}

Gauge Irs() {
    TextureSheet sheet;
    AddIrsWindow(sheet, g_IsduLeftDigits, g_IsduLeftMarks);
    AddIrsWindow(sheet, g_IsduRightDigits, g_IsduRightMarks);
    sheet.Light(LitKey(kCell, "ENT", &g_IsduEntLight, White));
    sheet.Light(LitKey(kCell, "CLR", &g_IsduClrLight, White));
    sheet.Light("GPS", &g_GpsLight);
    Twins(sheet, "ALIGN", g_IrsAlignLight, White);
    Twins(sheet, "ON DC", g_IrsOnDcLight);
    Twins(sheet, "FAULT", g_IrsFaultLight);
    Twins(sheet, "DC FAIL", g_IrsDcFailLight);
    return sheet.Finish("IRS_VC");
}

Gauge Yoke() {
    TextureSheet sheet;
    sheet.Digits(g_YokeWheels, {"0123456789", White});
    // With Nothing, even the day background goes when the panel is unlit in the dark, whereas the
    // default would keep it.
    return sheet.Finish("Yoke_VC", InTheDark::Nothing);
}

Gauge WindowHeat() {
    TextureSheet sheet;
    for (const bool& lit : g_WindowOverheatLight) sheet.Light("OVERHEAT", &lit);
    for (const bool& lit : g_WindowOnLight) sheet.Light("ON", &lit, Green);
    // Legends and lamps are indexed by the same enum. A value added to Probe would bring a new
    // cell and move the ice detector and all that follows it.
    for (Probe probe : kValuesOf<Probe>) sheet.Light(kProbeLegends[probe], &g_ProbeHeatLight[probe]);
    sheet.Light("ICE\nDETECTOR", &g_IceDetectorLight);
    // The wing valves have a legend each and are added singly, since ValveLights gives one legend
    // to a whole array.
    sheet.Light(ValveLamp(kCell, "L VALVE\nOPEN", &g_WingValveOpenLight[Left]));
    sheet.Light(ValveLamp(kCell, "R VALVE\nOPEN", &g_WingValveOpenLight[Right]));
    Twins(sheet, "COWL\nANTI-ICE", g_CowlAntiIceLight);
    ValveLights(sheet, "COWL VALVE\nOPEN", g_CowlValveOpenLight);
    return sheet.Finish("Window_Heat_VC");
}

Gauge EnginesAndApu() {
    TextureSheet sheet;
    // The two pairs take the first four cells, so the lamps of the APU begin at the fifth.
    Twins(sheet, "REVERSER", g_ReverserLight);
    Twins(sheet, "ENGINE\nCONTROL", g_EngineControlLight);
    sheet.Light("MAINT", &g_ApuMaintLight, Blue);
    sheet.Light("LOW OIL\nPRESSURE", &g_ApuLowOilPressureLight);
    sheet.Light("FAULT", &g_ApuFaultLight);
    sheet.Light("OVER\nSPEED", &g_ApuOverspeedLight);
    return sheet.Finish("EngineAPU_VC");
}

Gauge FireProtection() {
    TextureSheet sheet;
    // The legend is formatted for each engine from its number, while the lamp is picked by the
    // side itself.
    for (Side engine : kSides) sheet.Light(Format("ENG %d\nOVERHEAT", Number(engine)), &g_LampEngOverheat[engine]);
    sheet.Light("WHEEL\nWELL", &g_LampWheelWell, Red);
    sheet.Light("FAULT", &g_LampFireFault);
    sheet.Light("APU DET\nINOP", &g_LampApuDetInop);
    sheet.Light("APU BOTTLE\nDISCHARGE", &g_LampApuBottleDisch);
    sheet.Light("L BOTTLE\nDISCHARGE", &g_LampBottleDisch[Left]);
    sheet.Light("R BOTTLE\nDISCHARGE", &g_LampBottleDisch[Right]);
    sheet.Light("DETECTOR\nFAULT", &g_LampCargoDetFault);
    return sheet.Finish("Fire_Protection_VC");
}

Gauge FlightControl() {
    TextureSheet sheet;
    // Several lamps here read LOW PRESSURE, and only their cells tell them apart. The ones from
    // the array come first, and the standby one follows in its own place.
    for (const bool& lit : g_FlightControlLowPressureLight) sheet.Light("LOW\nPRESSURE", &lit);
    sheet.Light("LOW\nQUANTITY", &g_StandbyLowQuantityLight);
    sheet.Light("LOW\nPRESSURE", &g_StandbyLowPressureLight);
    sheet.Light("STBY\nRUD ON", &g_StbyRudOnLight);
    sheet.Light("YAW\nDAMPER", &g_YawDamperLight);
    sheet.Light("FEEL\nDIFF PRESS", &g_FeelDiffPressLight);
    sheet.Light("SPEED TRIM\nFAIL", &g_SpeedTrimFailLight);
    sheet.Light("MACH TRIM\nFAIL", &g_MachTrimFailLight);
    sheet.Light("AUTO SLAT\nFAIL", &g_AutoSlatFailLight);
    sheet.Light("STAB OUT\nOF TRIM", &g_LampStabOutOfTrim);
    sheet.Light("SPEED BRAKE\nARMED", &g_LampSpeedbrakeArmed, Green);
    sheet.Light("SPEED BRAKE\nDO NOT ARM", &g_LampSpeedbrakeDoNotArm);
    sheet.Light("SPEEDBRAKES\nEXTENDED", &g_LampSpeedbrakesExtended);
    sheet.Light("FLAP LOAD\nRELIEF", &g_LampLoadRelief);
    sheet.Light("LE FLAPS\nTRANSIT", &g_LampLeFlapsTransit);
    sheet.Light("LE FLAPS\nEXT", &g_LampLeFlapsExt, Green);
    sheet.Light("OFF", &g_FlightRecorderLight);
    return sheet.Finish("Flight_Control_VC");
}

Gauge Fuel() {
    TextureSheet sheet;
    ValveLights(sheet, "ENG VALVE\nCLOSED", g_EngineValveClosedLight);
    ValveLights(sheet, "SPAR VALVE\nCLOSED", g_SparValveClosedLight);
    Twins(sheet, "FILTER\nBYPASS", g_FilterBypassLight);
    sheet.Light(ValveLamp(kCell, "VALVE\nOPEN", &g_CrossfeedValveOpenLight));
    // The list holds pointers because a list of the arrays themselves would copy them, and Twins
    // would then pass on addresses inside those temporary copies. The cells run centre, forward,
    // aft, with both sides of one kind together.
    for (const auto* pumps : {&g_CenterPumpLowPressureLight, &g_FwdPumpLowPressureLight, &g_AftPumpLowPressureLight})
        Twins(sheet, "LOW\nPRESSURE", *pumps);
    return sheet.Finish("Fuel_VC");
}

Gauge Hydraulics() {
    TextureSheet sheet;
    // Counted from zero, the overheat lamps are in cells 0 and 1, low pressure of the engine pumps
    // in 2 and 3, and that of the electric pumps in 4 and 5. The last two pairs share a legend, so
    // swapping them would go unnoticed in the text.
    Twins(sheet, "OVERHEAT", g_ElecHydOverheatLight);
    Twins(sheet, "LOW\nPRESSURE", g_EngHydLowPressureLight);
    Twins(sheet, "LOW\nPRESSURE", g_ElecHydLowPressureLight);
    return sheet.Finish("Hydraulics_VC");
}

Gauge Gear() {
    // The legends are matched to the legs by position alone, so they must follow the order of
    // GearLeg.
    constexpr EnumArray<GearLeg, const char*> kLegends{"LEFT\nGEAR", "NOSE\nGEAR", "RIGHT\nGEAR"};
    TextureSheet sheet;
    for (GearLeg leg : kValuesOf<GearLeg>) {
        // Each leg takes two cells, red and then green: the second leg has cells 2 and 3, counted
        // from zero.
        sheet.Light(kLegends[leg], &g_GearRedLights[leg], Red);
        sheet.Light(kLegends[leg], &g_GearGreenLights[leg], Green);
    }
    sheet.Light("AUTO BRAKE\nDISARM", &g_AutobrakeDisarmLight);
    sheet.Light("ANTISKID\nINOP", &g_BrakeFaultLight);
    sheet.Light("", &g_LampParkingBrake, Red);
    return sheet.Finish("Gear_VC");
}

Gauge WarningLights() {
    TextureSheet sheet;
    sheet.Light("PSEU", &g_PseuLight);
    sheet.Light("TAKEOFF\nCONFIG", &g_TakeoffConfigLight, Red);
    sheet.Light("CABIN\nALTITUDE", &g_CabinAltitudeLight, Red);
    sheet.Light("INOP", &g_GpwsInopLight);
    return sheet.Finish("Warning_Light_VC");
}

// Tells whether this variant has a lamp for the door. The aft overwing exits need a long body, the
// mid exits and the airstair have their own flags in the variant, and the remaining doors have one
// everywhere.
bool HasDoorLight(Door door) {
    using enum Door;
    if (IsOneOf(door, LeftAftOverwing, RightAftOverwing)) return Variant().IsLongBody();
    if (IsOneOf(door, LeftMidExit, RightMidExit)) return Variant().midExitDoors;
    // For a door other than the airstair the first half is already true, so the business jet flag
    // matters for the airstair alone.
    return door != Airstair || Variant().businessJet;
}

Gauge Doors() {
    // One legend for each value of Door, matched by position. A legend out of order would still
    // compile but label the lamp of another door.
    constexpr EnumArray<Door, const char*> kLegends{"EQUIP",
                                                    "FWD\nENTRY",
                                                    "AFT\nENTRY",
                                                    "FWD\nSERVICE",
                                                    "AFT\nSERVICE",
                                                    "FWD\nCARGO",
                                                    "AFT\nCARGO",
                                                    "LEFT\nOVERWING",
                                                    "LEFT AFT\nOVERWING",
                                                    "RIGHT\nOVERWING",
                                                    "RIGHT AFT\nOVERWING",
                                                    "AIR\nSTAIR",
                                                    "LEFT\nMID EXIT",
                                                    "RIGHT\nMID EXIT",
                                                    "",
                                                    ""};
    TextureSheet sheet;
    // An unfitted door keeps its cell. AIR STAIR, the twelfth legend, is therefore at 11 % 8 = 3
    // and 11 / 8 = 1, the fourth cell of the second row, on each variant.
    for (Door door : kValuesOf<Door>)
        sheet.Light(Lamp(kCell, kLegends[door], Amber, &g_DoorLights[door]).FittedIf(HasDoorLight(door)));
    return sheet.Finish("Exterior_Door_VC");
}

// The maintenance test of the EEC puts ALTN out and then lights it, whatever the control does.
int EecButtonPicture(Side engine) {
    const EecSwitch& button = g_EecSwitch[engine];
    // The countdown that puts the light out wins if both are running. With neither running, the
    // button's own flag decides.
    const bool altn =
        !g_EecLightsOffCountdown[engine].Running() && (g_EecLightsOnCountdown[engine].Running() || button.altnLight);
    // Bit 0 stands for ON and bit 1 for ALTN, the same numbers that LitButtons gives to the two
    // halves. A button that is on with ALTN lit yields 1 + 2 = 3.
    return (button.on ? 1 : 0) + (altn ? 2 : 0);
}

Gauge LitButtons() {
    TextureSheet sheet;
    // The number in each half is the bit of the reading that lights it. For the cargo buttons
    // ARMED is bit 1 and the red half bit 0, so the halves are not listed in bit order.
    sheet.Light(SplitLamp(kCell, {{"ARMED", White, 1}, {"AFT", Red, 0}}, &g_CargoArm[CargoHold::Aft]));
    sheet.Light(SplitLamp(kCell, {{"ARMED", White, 1}, {"FWD", Red, 0}}, &g_CargoArm[CargoHold::Forward]));
    sheet.Light("DISCH", &g_CargoDischargeSwitch.dischargeLight);
    for (Side engine : kSides)
        sheet.Light(SplitLamp(kCell, {{"ON", White, 0}, {"ALTN", Amber, 1}}, {EecButtonPicture, engine}));
    sheet.Light(SplitLamp(kCell, {{"ON", White, 0}, {"INOP", Amber, 1}}, &g_CabinAltLandingSwitch));
    return sheet.Finish("VC_Button");
}

// Makes a sheet of a single cell. As it has no digits, its background has no condition, and
// inTheDark only decides what becomes of the lamp.
Gauge SingleLamp(std::string name, std::string legend, Reading lit, InTheDark inTheDark) {
    TextureSheet sheet;
    sheet.Light(std::move(legend), lit);
    return sheet.Finish(std::move(name), inTheDark);
}

} // namespace

void AddTextureGauges(std::vector<Gauge>& gauges) {
    // The list needs functions of one signature, so those that take arguments are called
    // separately below.
    for (auto describe : {AirSystems, Electrical, Irs, Yoke, WindowHeat, EnginesAndApu, FireProtection, FlightControl,
                          Fuel, Hydraulics, Gear, WarningLights, Doors, LitButtons})
        gauges.push_back(describe());
    // Both versions are added whatever the variant. In the dark without panel light, the first
    // keeps its day background and the second shows the backlit one instead.
    gauges.push_back(ModeControlPanel("MCP_VC_678900", Amber, InTheDark::Background));
    gauges.push_back(ModeControlPanel("MCP_VC_BBJBBJ2", White, InTheDark::NightFace));
    gauges.push_back(
        SingleLamp("GPWS_Light_VC", "BELOW G/S\nP-INHIBIT", &g_GlideSlopeInhibit.light, InTheDark::Background));
    // LitLamps lets this lamp show in the dark as well, where the one above disappears.
    gauges.push_back(
        SingleLamp("Stabilizer_Switch_Doors_VC", "AUTO UNLK\nLOCK FAIL", CabDoorAutoUnlockLit, InTheDark::LitLamps));
}
