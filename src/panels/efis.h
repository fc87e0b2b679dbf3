#pragma once

#include "common/side.h"

// Gives the other pilot this side's minimums and barometric unit, as the single EFIS option wants them.
void CopyEfisToOtherSide(Side from);
