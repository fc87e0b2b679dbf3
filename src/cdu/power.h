#pragma once

#include "state/panels/transfer.h"
#include "state/systems/equipment/autoflight.h"

// Both CDUs talk to the left FMC, unless the transfer switch gives them the right one.
inline bool ServingFmcFailed() { return g_FmcInoperative[SourceFor(Side::Left, g_FmcTransferSwitch)]; }

inline bool CduTakesKeys(Side cdu) { return !g_CduUnpowered[cdu] && !ServingFmcFailed(); }
