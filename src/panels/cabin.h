/*
 * Declares the handlers for the cabin signs, calls, emergency lights and oxygen.
 */
#pragma once

#include "common/step.h"

void NoSmokingSelectorStep(Step step);
void FastenBeltsSelectorStep(Step step);
void AttendCallButtonPress();
void GroundCallButtonPress();
void EmerExitLightsSwitchStep(Step step);
void PassOxygenSwitchClick();
