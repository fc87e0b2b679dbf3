/*
 * Holds the window heat, probe heat, anti-ice and wiper control positions as shared globals, with
 * both heats starting on and both anti-ice systems off.
 */
#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

enum class HeatedWindow { LeftSide, LeftForward, RightForward, RightSide };
enum class WindowTestPosition { Overheat, Centre, PowerTest };
enum class WiperPosition { Park, Intermittent, Low, High };

inline EnumArray<HeatedWindow, bool> g_WindowHeatSwitches{true, true, true, true};
inline SpringSwitch<WindowTestPosition::Centre> g_WindowHeatTestSwitch;

inline PerSide<bool> g_ProbeHeatSwitch{true, true}; // A is the left one
inline PushButton g_TatTest;

inline bool g_WingAntiIceSwitch = false;
inline PerSide<bool> g_EngineAntiIceSwitch{};

// Both start at Park because it is the enumerator with value zero; keep it first.
inline PerSide<WiperPosition> g_WiperSelector{};
