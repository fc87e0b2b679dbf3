#pragma once

#include "common/enum_array.h"
#include "common/side.h"

// System A has the engine 1 pump and electric pump 2; system B the engine 2 pump and electric pump 1.
enum class HydSystem { A, B };

inline constexpr auto kHydSystems = kValuesOf<HydSystem>;

// The system that an engine's own pump drives. It also serves that side's reverser and autopilot.
constexpr HydSystem HydSystemOf(Side side) { return side == Side::Left ? HydSystem::A : HydSystem::B; }

inline EnumArray<HydSystem, bool> g_HydPressurised{};           // a pump delivers
inline EnumArray<HydSystem, double> g_HydPressure{};            // psi
inline EnumArray<HydSystem, double> g_HydReservoir{0.99, 0.98}; // fraction; 0.99 is full

inline bool g_StandbyHydPressurised = false;
inline double g_StandbyHydReservoir = 0.99;

// By the pump's number, not by its system.
inline PerSide<bool> g_EngHydPumpRunning{};
inline PerSide<bool> g_ElecHydPumpRunning{};
inline PerSide<bool> g_EngHydLowPressureLight{};
inline PerSide<bool> g_ElecHydLowPressureLight{};
inline PerSide<bool> g_ElecHydOverheatLight{};
