#pragma once

#include "common/side.h"

// Opens an engine's high stage valve at low N1 and closes it again at a higher one.
void UpdateHighStageValve(Side engine);

// The pressures and their needles. The APU counts only if `apuFeeds`.
void UpdateDuctPressures(const PerSide<bool>& supplied, bool apuFeeds);
