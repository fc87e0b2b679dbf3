#pragma once

#include "state/systems/warning_lights.h"

// The limit speeds, the master caution system, the fire bell and the horns.
void UpdateSpeedLimitsAndCautions();

// The PSEU light.
void UpdateWarningInputs();

// Lights all annunciators for so long, and afterwards those whose cautions are still present.
void RecallCautions(int displayTicks);

// What is latched or recalled, whether or not the lamps have their supplies.
AnnunciatorLamps LatchedLamps();
