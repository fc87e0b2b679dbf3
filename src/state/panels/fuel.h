#pragma once

#include <array>

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

inline PerSide<bool> g_FuelCenterPump{true, true};
inline PerSide<bool> g_FuelFwdPump{true, true};
inline PerSide<bool> g_FuelAftPump{true, true};
inline bool g_FuelCrossfeedSelector = false; // true is open

enum class AuxTank { Forward, Aft };
enum class GroundTransferPosition { Off = 1, On };

inline EnumArray<AuxTank, std::array<bool, 2>> g_AuxFuelTransferSwitch{}; // switches A and B; true is AUTO
inline EnumArray<AuxTank, bool> g_AuxFuelBleedAirSwitch{};                // true is OVRD
inline GuardedSwitch<GroundTransferPosition::Off> g_AuxFuelGroundTransfer;
