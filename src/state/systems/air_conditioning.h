#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/air_systems.h"

// The packs, the cabin zones and the equipment cooling.

enum class PackFlow { Off = 0, Normal = 1, High = 2 };

inline PerSide<bool> g_PackOperating{};
inline PerSide<PackFlow> g_PackFlow{};

// False from a trip until TRIP RESET.
inline PerSide<bool> g_PackTripClear{true, true};
inline EnumArray<AirZone, bool> g_ZoneTripClear{true, true, true};

inline double g_AirTemperatureIndicator = 0;    // degrees C
inline double g_AirTemperatureIndicatorF = 0;   // degrees F
inline PerSide<double> g_AirMixValvePosition{}; // percent hot; short bodies only

inline PerSide<bool> g_PackLight{};
inline PerSide<bool> g_RamDoorLight{};
inline EnumArray<AirZone, bool> g_ZoneTempLight{};
inline EnumArray<AirZone, bool> g_ZoneTempCaution{}; // for the master caution; the aft cabin has none

inline bool g_EquipCoolingSupplyOffLight = false;
inline bool g_EquipCoolingExhaustOffLight = false;
