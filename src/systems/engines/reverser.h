#pragma once

#include "common/side.h"

// The reverser's valve, locks and deployment, and the watch on them behind the REVERSER light.
void UpdateReverser(Side engine);
