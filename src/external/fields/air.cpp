/*
 * Publishes the state of the air conditioning, bleed air, pressurisation and ice protection at
 * fixed offsets. The first argument of each call is a byte offset and the values follow from
 * there, 4 bytes for an integer and 8 for a real, with arrays taking one place per element. A
 * value put into the middle of a call therefore shifts those after it. Three temperatures are
 * worked out here rather than read from state.
 */
#include "common/numeric.h"
#include "external/fields/fields.h"
#include "state/panels/air_systems.h"
#include "state/panels/anti_ice.h"
#include "state/panels/pressurisation.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/flight.h"
#include "state/systems/air_conditioning.h"
#include "state/systems/anti_ice.h"
#include "state/systems/apu.h"
#include "state/systems/bleed_air.h"
#include "state/systems/pressurisation.h"
#include "systems/air/cabin_temperature.h"
#include "variants/variant_profile.h"

namespace {

using enum Side;

void WriteAirSystems(FieldWriter& fields) {
    const bool celsius = g_Options.unit == UnitSystem::Metric;
    fields.Ints(0, g_AirTempSourceSelector);
    // Two zeros fill bytes 8 to 23, up to the next run at 24.
    fields.Reals(8, 0.0, 0.0);
    // The unit is written beside the temperature, and the needle is picked to match it: Celsius
    // for metric, Fahrenheit otherwise.
    fields.Ints(24, 0, g_Options.unit, ToInt(celsius ? g_AirTemperatureIndicator : g_AirTemperatureIndicatorF), 0);
    // Only the right recirculation fan belongs to this run. The left one closes the run at 200.
    fields.Ints(40, g_AirSpareA, g_AirSpareB, g_DualBleedLight, g_RamDoorLight, g_AirRecircFanSwitch[Right]);
    // Right comes before left for the duct needles.
    fields.Ints(64, ToInt(g_DuctNeedle[Right]), ToInt(g_DuctNeedle[Left]), g_AirDuctOverheatTest);
    fields.Ints(76, g_AirPackSwitch, g_AirIsolationValveSwitch);
    fields.Ints(88, g_PackLight, g_WingBodyOverheatLight, g_BleedTripOffLight);
    // The APU switch sits between the two engines, at 116.
    fields.Ints(112, g_AirEngineBleedSwitch[Left], g_AirApuBleedSwitch, g_AirEngineBleedSwitch[Right]);
    fields.Ints(200, g_AirTrimAirSwitch, g_ZoneTempLight, g_AirTempSelector, g_AirRecircFanSwitch[Left]);
    fields.Ints(232, g_CoolingSupplySwitch, g_CoolingExhaustSwitch);
    fields.Ints(240, g_EquipCoolingSupplyOffLight, g_EquipCoolingExhaustOffLight);
}

void WritePressurisation(FieldWriter& fields) {
    fields.Ints(124, g_AutoFailLight, g_OffSchedDescentLight, g_PressAltnLight, g_PressManualLight);
    fields.Ints(140, g_FlightAltitudeDigits, g_PressFlightAltKnob, g_LandingAltitudeDigits, g_PressLandingAltKnob);
    fields.Ints(188, ToInt(g_OutflowValvePosition), g_PressOutflowValveSwitch, g_PressModeSelector);
    fields.Reals(248, g_CabinAltitude, g_CabinDifferentialPressure);
    fields.Ints(264, g_CabinHornCutout);
    fields.Reals(272, g_CabinRate);
    fields.Ints(280, g_CabinAltLandingSwitch);
    fields.Ints(3384, g_PressLandingAltitude);
}

void WriteAntiIce(FieldWriter& fields) {
    fields.Ints(284, g_WindowOverheatLight, g_WindowOnLight, g_WindowHeatTestSwitch, g_WindowHeatSwitches);
    fields.Ints(336, g_ProbeHeatLight, g_ProbeHeatSwitch);
    fields.Ints(376, g_WingValveOpenLight[Left], g_IceDetectorLight, g_WingValveOpenLight[Right]);
    // The cowl lights are grouped by engine, not by kind, so each side needs a call of its own.
    fields.Ints(388, g_CowlAntiIceLight[Left], g_CowlValveOpenLight[Left]);
    fields.Ints(396, g_CowlAntiIceLight[Right], g_CowlValveOpenLight[Right]);
    fields.Ints(404, g_WingAntiIceSwitch, g_EngineAntiIceSwitch, g_WiperSelector);
}

double BleedAirTemperatureC() {
    constexpr double kWarmApuEgtC = 50;
    constexpr double kBleedAirC = 60;
    const bool apuWarm = g_ApuState == ApuState::Running && g_ApuEgt > kWarmApuEgtC;
    // A running APU above 50 degrees or any running engine gives 60 degrees. With neither, the
    // duct is taken to be at outside temperature.
    return apuWarm || AnyEngineRunning() ? kBleedAirC : OutsideAirTemperatureC();
}

double SupplyAirTemperatureC() {
    constexpr double kOverCabinFactor = 1.25;
    // Without a long body this field stays 0.
    if (!Variant().IsLongBody()) return 0;
    // One operating pack is enough: a mean cabin temperature of 24 gives 30.
    return Any(g_PackOperating) ? kOverCabinFactor * MeanCabinTemperatureC() : OutsideAirTemperatureC();
}

} // namespace

void WriteAirFields(FieldWriter& fields) {
    WriteAirSystems(fields);
    WritePressurisation(fields);
    WriteAntiIce(fields);
    fields.Reals(3904, BleedAirTemperatureC(), MeanCabinTemperatureC(), SupplyAirTemperatureC());
}
