#pragma once

#include "common/side.h"

inline PerSide<bool> g_CduLampMsg{};
inline PerSide<bool> g_CduLampExec{};
inline PerSide<bool> g_CduLampDspy{}; // CALL in the CDU screen block
inline PerSide<bool> g_CduLampOfst{};
inline PerSide<bool> g_CduLampFail{};
