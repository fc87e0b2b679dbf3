#pragma once

#include "common/side.h"

// Each opens or closes a display unit's pop-up window.
void PfdPopupClick(Side side);
void NdPopupClick(Side side);
void UpperDuPopupClick();
void LowerDuPopupClick();
