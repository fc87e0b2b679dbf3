#pragma once

#include "common/step.h"
#include "state/panels/control_stand.h"

// Back retracts the flaps.
void FlapsLeverStep(Step step);

// Takes the lever to where it is dragged, short of its two stops.
void SpeedbrakeLeverDrag(int position);
void SpeedbrakeLeverSet(int position); // as far as the stops
void SpeedbrakeArmToggle();
void ParkingBrakeToggle();

// Back is left.
void AileronTrimSwitchHold(Step step);
void RudderTrimKnobHold(Step step);
void StabTrimCutoutSwitchClick(StabTrimChannel channel);
