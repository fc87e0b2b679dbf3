#pragma once

// The hydraulic pump and flight control panels.

#include "common/side.h"
#include "common/step.h"
#include "state/systems/hydraulics.h"

// By the pump's number, not by its system.
void HydraulicsEnginePumpSwitchToggle(Side pump);
void HydraulicsElecPumpSwitchToggle(Side pump);

void FlightControlSwitchStep(HydSystem system, Step step);
void FlightControlSpoilerSwitchClick(HydSystem system);
void FlightControlAltnFlapsMasterSwitchClick();
void FlightControlAltnFlapsSwitchStep(Step step);
void FlightControlYawDamperSwitchToggle();

void LeDevicesTestButtonPress();
void StabTrimOverrideSwitchClick();
