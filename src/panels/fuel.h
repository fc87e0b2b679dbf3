/*
 * Declares the clicks of the fuel pump switches and crossfeed selector.
 */
#pragma once

#include "common/side.h"

void FuelCenterPumpSwitchToggle(Side side);
void FuelFwdPumpSwitchToggle(Side side);
void FuelAftPumpSwitchToggle(Side side);
void FuelCrossfeedSelectorToggle();
