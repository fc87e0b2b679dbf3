#pragma once

#include "common/side.h"

// A pump is unavailable when it is unpowered or failed.
inline PerSide<bool> g_CenterPumpUnavailable{};
inline PerSide<bool> g_AftPumpUnavailable{};
inline PerSide<bool> g_FwdPumpUnavailable{};
inline bool g_CrossfeedValveInoperative = false;
inline PerSide<bool> g_EngineFuelValveFailed{};

inline bool g_FuelTempSensorFailed = false;
inline bool g_FqisFailed = false; // both channels of the quantity system: the FMC is told no fuel
inline PerSide<bool> g_MainTankQuantityBlank{};
inline bool g_CenterTankQuantityBlank = false;
inline bool g_AuxFuelDisplayUnpowered = false;

inline PerSide<bool> g_EngineValveLightLost{};
inline bool g_SparValveLightsLost = false;
inline bool g_CrossfeedLightLost = false;
