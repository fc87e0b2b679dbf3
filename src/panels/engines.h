#pragma once

// The controls that start and stop the APU and the engines.

#include "common/side.h"
#include "common/step.h"
#include "state/panels/engines.h"

void ApuSwitchStep(Step step);
// Does not wait for the inlet door, and leaves it to the next tick to tell the simulator.
void ApuSwitchSet(ApuSwitchPosition position);

void EngineStartSwitchStep(Side engine, Step step);
// True when the switch moved.
bool EngineStartSwitchSet(Side engine, EngineStartPosition position);
void IgnitionSelectorStep(Step step);
void EecSwitchClick(Side engine);
void EngineControlsStartLeverToggle(Side engine);
