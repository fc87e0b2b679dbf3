#pragma once

#include "common/side.h"

// Writes the aircraft's state into the block that outside programs read.
void PublishSdkState();

// As the block has it: -0.316 at full reverse, 0 at idle, 1 at the most thrust that the engine control allows.
double SdkThrustLeverPosition(Side engine);
