/*
 * Defines the updates of the aircraft's systems, from air, fuel and hydraulics to engines, IRS and
 * brakes, with empty bodies. Each returns at once and the state of its system stays as other code
 * has set it. Since they read and write nothing, their order among themselves makes no difference.
 */
#include "systems/air_systems.h"
#include "systems/anti_ice.h"
#include "systems/apu.h"
#include "systems/autobrake.h"
#include "systems/doors.h"
#include "systems/engine_control.h"
#include "systems/engine_indication.h"
#include "systems/engine_start.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/instrument_transfer.h"
#include "systems/irs.h"
#include "systems/oxygen.h"
#include "systems/pressurisation.h"
#include "systems/test_buttons.h"

void UpdateAirSystems(SystemUpdate) {}
void UpdateEquipmentCooling() {}

void UpdatePressurisation() {}

void UpdateWindowHeat() {}

void UpdateFuelSystem() {}

void UpdateHydraulics() {}

void UpdateFlightControls() {}

void UpdateTestButtonTimers() {}

void UpdateApu() {}

void UpdateDoors() {}

void UpdateOxygen() {}

void UpdateEngineStart() {}

void UpdateEngineEec() {}

void UpdateEngineTemperatures() {}
void UpdateEngineDisplayLogic() {}

void UpdateIrs() {}

void UpdateDisplaySwitching() {}

void UpdateBrakeTemperatures() {}

void UpdateAutobrake() {}
