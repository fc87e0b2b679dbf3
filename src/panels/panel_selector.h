#pragma once

#include "state/sim/panel_windows.h"

// Opens a pilot's VFR or IFR panel in place of the other three, and brings the open pop-ups over to that pilot's side.
void PanelSelectorOpenSet(PanelWindow set);
void PanelSelectorCduKey(Side side);
