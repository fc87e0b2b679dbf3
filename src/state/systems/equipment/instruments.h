#pragma once

#include "common/side.h"
#include "state/displays/display_index.h"

// The six display units and the standby display. A CDU has g_CduUnpowered instead.
inline EnumArray<DisplayIndex, bool> g_DisplayInoperative{};

inline PerSide<bool> g_DeuPowered{};
inline PerSide<bool> g_DeuInoperative{}; // failed or unpowered
inline PerSide<bool> g_DeuHotBatteryLost{};
inline PerSide<bool> g_EfisPanelInoperative{}; // the knobs still turn, but the displays do not follow

inline bool g_ClockUnpowered = false; // the clocks stop counting
inline bool g_ClockFailed = false;    // they only go blank
inline bool g_RmiUnpowered = false;
inline bool g_VoiceRecorderUnpowered = false;
