#pragma once

#include "common/side.h"
#include "common/step.h"

// The step is the way the knob turns, so the first officer's go through their selections backwards.
void DisplaySelectMainPanelDuSelectorStep(Side side, Step step);
void DisplaySelectLowerDuSelectorStep(Side side, Step step);
