#pragma once

#include "common/side.h"
#include "state/panels/anti_ice.h"
#include "state/systems/anti_ice.h"

inline PerSide<bool> g_AntiIceUnpowered{};
inline PerSide<bool> g_CowlValveFailed{};    // or unpowered
inline bool g_WingValvesFailed = false;      // or unpowered
inline PerSide<bool> g_WingAntiIceTripArm{}; // that air/ground system may trip the wing anti-ice switch

inline EnumArray<HeatedWindow, bool> g_WindowOverheat{}; // or unpowered

inline EnumArray<Probe, bool> g_ProbeHeatLost{}; // failed or unpowered
inline bool g_TatHeatFailed = false;             // lights TEMP PROBE whatever the switch says
inline PerSide<bool> g_ProbeLightsUnpowered{};   // systems A and B

inline PerSide<bool> g_WiperInhibit{};
