/*
 * Publishes the engines, APU, fire protection and fuel. WriteEngineFields runs one helper for each
 * of three groups, and these pass lamps and switches on while deriving a few values, such as the
 * starting flags and the fuel quantities. Many arrays are split or reordered to suit the published
 * layout.
 */
#include "state/panels/engines.h"
#include "external/fields/fields.h"
#include "external/sdk_state.h"
#include "state/panels/fire.h"
#include "state/panels/fuel.h"
#include "state/persistence/options.h"
#include "state/sim/engines.h"
#include "state/sim/fuel.h"
#include "state/systems/apu.h"
#include "state/systems/aux_fuel.h"
#include "state/systems/engine_control.h"
#include "state/systems/engine_start.h"
#include "state/systems/fire_protection.h"
#include "state/systems/fuel.h"

namespace {

using enum Side;

// Stays true after the starter has let go for as long as the light-off timer runs. Published for
// each engine at 3408 and 3412.
bool Starting(Side engine) { return StarterEngaged(engine) || g_LightOffTimer[engine].Running(); }

void WriteEnginesAndApu(FieldWriter& fields) {
    fields.Ints(1456, g_IgnitionSelector, g_EngineStartSwitch);
    fields.Ints(1468, g_ReverserLight, g_EngineControlLight, g_EecSwitch, g_StartLever);
    fields.Ints(1500, g_ApuSwitch, g_ApuMaintLight, g_ApuLowOilPressureLight, g_ApuFaultLight, g_ApuOverspeedLight);
    fields.Reals(1520, g_ApuEgt);
    // Only the first of the three fields carries state; 1532 and 1536 are constant 0.
    fields.Ints(1528, g_ApuState, 0, 0);
    fields.Ints(3396, g_GroundStartInhibited);
    fields.Ints(3408, Starting(Left), Starting(Right));
    fields.Reals(3976, SdkThrustLeverPosition(Left), SdkThrustLeverPosition(Right));
}

void WriteFireProtection(FieldWriter& fields) {
    using enum FireZone;
    // The three runs split the fire handles: engine 1 at 1552, the APU at 1572 and engine 2 at
    // 1592.
    fields.Ints(1540, g_OvhtDetSelector[Left], g_LampEngOverheat[Left], g_FireTestSwitch, g_FireHandle[Engine1]);
    fields.Ints(1556, g_LampWheelWell, g_LampFireFault, g_LampApuDetInop, g_LampApuBottleDisch, g_FireHandle[Apu]);
    fields.Ints(1576, g_OvhtDetSelector[Right], g_LampEngOverheat[Right], g_LampBottleDisch, g_FireHandle[Engine2]);
    // 1600 is lit when at least one extinguisher test lamp is. The lamps follow one by one from
    // 3960.
    fields.Ints(1596, g_ExtinguisherTestSwitch, Any(g_LampExtTest) || g_LampApuExtTest);
    fields.Ints(3960, g_LampExtTest, g_LampApuExtTest);
    fields.Ints(1604, g_LampCargoExtTest[Left], g_CargoDetSelect, g_LampCargoDetFault);
    fields.Ints(1620, g_CargoFireTest, g_CargoArm, g_CargoDischargeSwitch);
    fields.Ints(4300, g_LampCargoExtTest[Right]);
}

// The number alone doesn't tell its unit. A reader needs the unit option, which is published at
// 3420, to tell kilograms from pounds.
double Quantity(Tank tank) { return g_Options.unit == UnitSystem::Metric ? TankKg(tank) : TankLb(tank); }

void WriteFuel(FieldWriter& fields) {
    fields.Ints(2836, g_EngineValveClosedLight[Left], g_SparValveClosedLight[Left]);
    fields.Reals(2848, g_FuelTemperatureShown);
    fields.Ints(2856, g_EngineValveClosedLight[Right], g_SparValveClosedLight[Right]);
    fields.Ints(2864, g_FilterBypassLight[Left], g_CrossfeedValveOpenLight, g_FilterBypassLight[Right]);
    fields.Ints(2876, g_FuelCrossfeedSelector, g_CenterPumpLowPressureLight, g_FuelCenterPump);
    fields.Ints(2896, g_AftPumpLowPressureLight[Left], g_FwdPumpLowPressureLight, g_AftPumpLowPressureLight[Right]);
    fields.Ints(2912, g_FuelAftPump[Left], g_FuelFwdPump, g_FuelAftPump[Right]);
    fields.Ints(2928, g_AuxFuelDigits, g_Options.unit, g_AuxFuelTransferSwitch, g_AuxFuelBleedAirSwitch);
    // The same switch twice: first as the writer shows it, then its bare position.
    fields.Ints(2996, g_AuxFuelGroundTransfer, g_AuxFuelGroundTransfer.position);
    // The order is centre, right, left, at 3424, 3432 and 3440.
    fields.Reals(3424, Quantity(Tank::Centre), Quantity(Tank::Right), Quantity(Tank::Left));
}

} // namespace

void WriteEngineFields(FieldWriter& fields) {
    WriteEnginesAndApu(fields);
    WriteFireProtection(fields);
    WriteFuel(fields);
}
