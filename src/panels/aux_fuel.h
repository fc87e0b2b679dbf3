#pragma once

#include "state/panels/fuel.h"

// A tank's transfer switches are A, 0, and B, 1.
void AuxFuelTransferToggle(AuxTank tank, int channel);
void AuxFuelBleedAirToggle(AuxTank tank);
void AuxFuelGroundTransferSwitchClick();
