#pragma once

#include "common/side.h"

// The computers that watch traffic, terrain, weather and the stall, and the unit that sounds their horns.

inline bool g_TcasInoperative = false;
inline bool g_GpwsFailed = false;
inline bool g_TerrainInop = false;
inline bool g_TerrainTestInhibit = false;
inline bool g_WxrPowered = false;
inline bool g_WxrFailed = false;
inline PerSide<bool> g_StallWarningLost{}; // the stall management computers
inline PerSide<bool> g_ShakerInhibit{};
inline bool g_AuralWarningFail = false; // no bell and no horn

inline bool WeatherRadarOperating() { return g_WxrPowered && !g_WxrFailed; }
