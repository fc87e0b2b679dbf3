#pragma once

#include "common/enum_array.h"
#include "state/displays/display_index.h"

// Of the display units, the CDUs and the standby display: 0 to 1. Whoever changes one rebuilds its palette.
inline auto g_DisplayBrightness = EnumArray<DisplayIndex, double>::Filled(1.0);
