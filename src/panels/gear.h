/*
 * Declares the handlers that work the gear lever, autobrake selector and warning cutout.
 */
#pragma once

#include "common/step.h"

void GearLeverUp();
void GearLeverOff();
void GearLeverDown();
void AutobrakeSelectorStep(Step step);
void GearWarningCutoutClick();
