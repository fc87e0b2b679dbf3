#pragma once

#include "common/side.h"

// The red light and the wailer.
void StartApDisconnectWarning();

// Drops a channel at the pilot's wish. The warning starts here, and the update does not notice a disconnect of its own.
void DisconnectChannel(Side side);
void DisconnectBothChannels();

void UpdateApDisconnectWarning();

void LightAtDisconnectWarning();
