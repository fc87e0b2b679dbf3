/*
 * Defines the updates of warnings, radios, clocks, fire protection, flaps, brakes, TCAS,
 * transponder and trim with empty bodies. They count, latch and clear nothing, so a light or
 * countdown that other code has set is not moved on by these calls. BleedDuctPressure alone has a
 * result, which is 0 for either side and whatever the other arguments.
 */
#include "systems/audio_panels.h"
#include "systems/autobrake_regulator.h"
#include "systems/autoflight_lights.h"
#include "systems/aux_fuel.h"
#include "systems/bleed_pressure.h"
#include "systems/cautions.h"
#include "systems/clocks.h"
#include "systems/fire_protection.h"
#include "systems/flaps.h"
#include "systems/gpws.h"
#include "systems/parking_brake.h"
#include "systems/radio_panels.h"
#include "systems/speedbrake.h"
#include "systems/standby_instruments.h"
#include "systems/tcas.h"
#include "systems/transponder.h"
#include "systems/trim_indications.h"

void UpdateAudioControlPanels() {}

void RegulateAutobrake(double) {}

void UpdateAutoflightWarningLights() {}

void UpdateAuxFuelDisplay() {}

double BleedDuctPressure(Side, double, double) { return 0; }

void UpdateSpeedLimitsAndCautions() {}
void UpdateWarningInputs() {}

void UpdateClocks() {}

void UpdateEngineApuFire() {}
void UpdateCargoFire() {}

void UpdateFlaps() {}

void UpdateEgpws() {}

void UpdateBrakeAccumulator() {}
void UpdateParkingBrake() {}

void UpdateRadioTuningPanels() {}
void UpdateVhfControlHeads() {}
void UpdateNavReceivers() {}
void UpdateAdfReceivers() {}

void UpdateSpeedbrake() {}

void UpdateStandbyInstruments() {}
void UpdateBearingPointers() {}

void TcasRefreshTimerProc() {}
// Traffic that is already in the state stays there after this call.
void ClearTraffic() {}

void UpdateTransponder() {}

void UpdateStabTrimCutouts() {}
void UpdateStabTrimIndication() {}
