#pragma once

#include "common/side.h"

// The pneumatic system, from its sources to the two ducts.

inline PerSide<bool> g_EngineBleedCommand{true, true}; // the switch as the valve last saw it
inline bool g_ApuBleedValvePosition = true;            // open
inline bool g_IsolationValveOpen = false;
inline PerSide<bool> g_BleedLowN1Latch{};          // the high stage valve is open
inline PerSide<bool> g_BleedTripClear{true, true}; // false from a trip until TRIP RESET

// The sources that deliver.
inline PerSide<bool> g_EngineBleedAir{};
inline bool g_ApuBleedAir = false;
inline bool g_GroundAirConnected = false;

inline PerSide<double> g_DuctPressure{};   // psi
inline PerSide<double> g_DuctNeedle{};     // psi
inline PerSide<bool> g_DuctAirAvailable{}; // supplied, and with at least 10 psi

inline bool g_DualBleedLight = false;
inline PerSide<bool> g_BleedTripOffLight{};
inline PerSide<bool> g_WingBodyOverheatLight{};
