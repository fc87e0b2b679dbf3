#pragma once

#include "common/side.h"

// The pumps go by their number on the panel: ELEC 1, on the Left, drives system B.
inline PerSide<bool> g_EngineHydPumpFailedEcho{};
inline PerSide<bool> g_ElecHydPumpFailedEcho{};
inline PerSide<bool> g_EngineHydShutoffIgnored{}; // the pump keeps running with the fire handle pulled

inline bool g_StandbyPumpOff = false; // not commanded, or unpowered
inline bool g_HydSupplyOk1 = false;   // the power transfer unit lets system A drive the flaps
