#pragma once

#include "common/enum_array.h"
#include "state/displays/display_index.h"

// 0 to 1, in steps of 0.05. Whoever changes one rebuilds that display's palette.
inline auto g_DisplayBrightness = EnumArray<DisplayIndex, double>::Filled(1.0);
