#pragma once

#include "canvas/canvas.h"
#include "state/displays/display_index.h"

inline constexpr Size kDisplayUnitSize{427, 412};
inline constexpr Size kStandbyDisplaySize{230, 235};

// Each records a display's whole picture from the present state. Nothing is recorded for a dark one.
Canvas ComposeDisplayUnit(DisplayIndex display);
Canvas ComposeStandbyDisplay();
