#pragma once

#include "common/side.h"
#include "state/panels/anti_ice.h"

inline PerSide<bool> g_AntiIceUnpowered{};
inline PerSide<bool> g_CowlValveFailed{};    // or unpowered
inline bool g_WingValvesFailed = false;      // or unpowered
inline PerSide<bool> g_WingAntiIceTripArm{}; // that air/ground system may trip the wing anti-ice switch

inline EnumArray<HeatedWindow, bool> g_WindowOverheat{}; // or unpowered

// Of the probe heat systems, Left is A and Right is B.
inline PerSide<bool> g_PitotHeatLost{};
inline PerSide<bool> g_ElevatorPitotHeatLost{};
inline PerSide<bool> g_AlphaVaneHeatLost{};
inline bool g_AuxPitotHeatLost = false; // on system B
inline bool g_TatProbeHeatLost = false; // on system A
inline bool g_TatHeatFailed = false;    // lights TEMP PROBE whatever the switch says
inline PerSide<bool> g_ProbeLightsUnpowered{};

inline PerSide<bool> g_WiperInhibit{};
