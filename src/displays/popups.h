#pragma once

#include "state/displays/display_index.h"

// Each opens or closes a display unit's pop-up window.
void PfdPopupClick(Side side);
void NdPopupClick(Side side);
void UpperDuPopupClick();
void LowerDuPopupClick();

// The upper and the lower unit each have a pop-up for either pilot. Of two that are open, the flown side's stays.
void CloseSurplusPopup(DisplayIndex display);
