#pragma once

#include <optional>

#include "common/countdown.h"
#include "common/enum_array.h"
#include "common/side.h"
#include "state/sim/fuel.h"
#include "state/systems/indicators.h"

// The boost pumps that deliver pressure.
inline PerSide<bool> g_CenterPumpOn{};
inline PerSide<bool> g_FwdPumpOn{};
inline PerSide<bool> g_AftPumpOn{};

inline constexpr int kFuelValveTransitTicks = Seconds(1);

inline bool g_CrossfeedOpen = false;
inline Countdown g_CrossfeedTransitTimer;

// Both follow the start lever; the engine valve only while it has not failed.
inline PerSide<bool> g_EngineFuelValveOpen{true, true};
inline PerSide<bool> g_SparValveOpen{true, true};
inline PerSide<Countdown> g_EngineValveTransitTimer;

inline double g_FuelTemperature = 0;      // degrees C
inline double g_FuelTemperatureShown = 0; // degrees C; at the cold stop when the sensor has failed

// The alerts of the engine display.
inline PerSide<bool> g_FuelLowAlert{};
inline bool g_FuelConfigAlert = false;
inline std::optional<Side> g_FuelImbalanceLowSide; // the lighter main tank, where IMBAL shows

inline EnumArray<Tank, bool> g_RefuelActive{};
inline EnumArray<Tank, int> g_RefuelTarget{-1, -1, -1, -1, -1}; // kg; negative is none

inline PerSide<bool> g_CenterPumpLowPressureLight{};
inline PerSide<bool> g_FwdPumpLowPressureLight{};
inline PerSide<bool> g_AftPumpLowPressureLight{};
inline PerSide<bool> g_FilterBypassLight{};
inline PerSide<ValveLight> g_EngineValveClosedLight{};
inline PerSide<ValveLight> g_SparValveClosedLight{};
inline ValveLight g_CrossfeedValveOpenLight = ValveLight::Off;
