#pragma once

#include "common/side.h"

// Of the flight control computers, Left is A and Right is B.
inline PerSide<bool> g_FccPowered{};
inline PerSide<bool> g_FccUnavailable{};  // failed or unpowered
inline PerSide<bool> g_FccFailing{};      // disengages its channel three ticks later
inline PerSide<bool> g_FccChannelFault{}; // no runway alignment and no rollout steering
inline bool g_AutolandFault = false;
inline bool g_AutothrottleInoperative = false;
inline bool g_ApDisconnectSoundInhibit = false;

inline bool g_McpPowered = false;
inline bool g_McpInoperative = false;

inline PerSide<bool> g_FmcPowered{};
inline PerSide<bool> g_FmcInoperative{}; // failed or unpowered
inline PerSide<bool> g_CduUnpowered{};   // screen, lamps and keys

// The panel works, and so does a computer to hear it.
inline bool ModeSelectionWorks() { return !g_McpInoperative && !All(g_FccUnavailable); }
