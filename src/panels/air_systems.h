#pragma once

#include "common/side.h"
#include "common/step.h"
#include "state/panels/air_systems.h"

// The short bodies' selector has two positions, and goes to the other one with either step.
void AirSystemsTempSourceSelectorStep(Step step);
void AirSystemsTempSelectorStep(AirZone zone, Step step);
void AirSystemsTrimAirSwitchToggle();
void AirSystemsRecircFanSwitchToggle(Side side);

void AirSystemsPackSwitchStep(Side side, Step step);
void AirSystemsIsolationValveSwitchStep(Step step);
void AirSystemsEngineBleedSwitchToggle(Side side);
void AirSystemsApuBleedSwitchToggle();
void AirSystemsOverheatTestButton();
void AirSystemsTripResetButton();

void EquipCoolingSupplySwitchToggle();
void EquipCoolingExhaustSwitchToggle();
