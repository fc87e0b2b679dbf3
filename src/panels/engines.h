#pragma once

// The controls that start and stop the APU and the engines.

#include "common/side.h"
#include "common/step.h"

void ApuSwitchStep(Step step);
void EngineStartSwitchStep(Side engine, Step step);
void IgnitionSelectorStep(Step step);
void EecSwitchClick(Side engine);
void EngineControlsStartLeverToggle(Side engine);
