#pragma once

#include "common/side.h"

// Writes the aircraft's state into the block that outside programs read.
void PublishSdkState();

inline constexpr double kSdkFullReverse = -0.316;

// As the block has it: from kSdkFullReverse through 0 at idle to 1 at the most thrust that the engine control allows.
double SdkThrustLeverPosition(Side engine);
