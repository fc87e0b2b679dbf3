#pragma once

#include "common/side.h"

// What the ground crew provides or puts right, on request from the CDU menu or the companion module.

inline bool g_GroundPowerAvailable = false;
inline bool g_GroundAirAvailable = false;
inline bool g_OxygenNeedsRefill = false;
inline PerSide<bool> g_IdgConnected{true, true}; // a disconnected drive cannot be reconnected in the cockpit
