#pragma once

// What the pilots reach from their seats. The A/P disconnect buttons are in autoflight/engage_controls.h.

#include "common/side.h"
#include "common/step.h"
#include "state/panels/yoke.h"

void YokeStabTrimSwitchHold(YokeTrimPosition direction);
// The wheels count from 0 at the left.
void YokeWheelStep(int wheel, Step step);
void RudderPedalAdjustStep(Side side, Step step);
void HudCombinerStowToggle();
