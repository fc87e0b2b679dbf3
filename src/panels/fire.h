#pragma once

#include "common/step.h"
#include "state/panels/fire.h"

// A handle is locked in unless there is a fire, or the button beneath it is pressed.
enum class HandleLock { Holds, Overridden };

// Pulls the handle, pushes it in, or turns it back to the centre.
void FireHandleClick(FireZone zone, HandleLock lock);
// Back is to the left, on all of these.
void FireHandleRotate(FireZone zone, Step step);
void FireOvhtDetSelectorStep(Side engine, Step step);
void FireTestSwitchHold(Step step);
void FireExtinguisherTestSwitchHold(Step step);

void CargoFireDetSelectStep(CargoHold hold, Step step);
void CargoFireTestButton();
void CargoFireArmButton(CargoHold hold);
void CargoFireDischargeSwitchClick();
void CargoFireDischargeSwitchSet(bool pushed); // whatever the guard
