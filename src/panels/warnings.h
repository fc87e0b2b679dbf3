/*
 * Declares the handlers for the warning lights and GPWS controls. None returns a result: a caller
 * is not told that a push found the lights dead.
 */
#pragma once

#include "common/step.h"
#include "state/panels/warnings.h"

void FireWarningBellCutout();
void MasterCautionReset();
void AnnunciatorRecall();

void ApAtIndicatorAutopilotLightClick();
void ApAtIndicatorAutothrottleLightClick();
void ApAtIndicatorFmcLightClick();
// Back is up, to TEST 1.
void ApAtIndicatorTestSwitchHold(Step step);

void GpwsSystemTestClick();
void GpwsInhibitSwitchClick(GpwsInhibit alert);
void GpwsGlideSlopeInhibitClick();
