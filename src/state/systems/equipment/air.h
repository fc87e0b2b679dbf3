#pragma once

#include "common/countdown.h"
#include "common/side.h"

// Bleed air and packs
inline PerSide<bool> g_BleedValveUnpowered{}; // or failed
inline PerSide<bool> g_BleedOverheatEcho{};
inline PerSide<bool> g_DuctLeakEcho{};
inline PerSide<bool> g_AirTripInhibit{}; // an overheat trips neither the pack nor the bleed of that side
inline PerSide<bool> g_PackInhibit{};    // the pack valve cannot open
inline bool g_IsolationValveUnpowered = false;
inline bool g_RamAirEnabled = false; // the doors may open in slow flight
inline PerSide<bool> g_RamDoorInhibit{};

// Their indications
inline bool g_DuctLeakLightInhibit = false; // a leak is not detected
inline bool g_DuctLeakLightBlank = false;   // the lamp has no supply
inline bool g_TempIndicatorUnpowered = false;
inline bool g_DuctGaugeUnpowered = false;
inline PerSide<bool> g_DuctNeedleStuck{};

// Pressurisation
inline PerSide<bool> g_PressControllerFailed{}; // controllers A and B
inline bool g_AirPanelUnpowered = false;        // FLT ALT and LAND ALT are blank and cannot be set
inline bool g_OutflowValveFailed = false;
inline bool g_CabinIndicatorFailed = false;

// Equipment cooling. The timers run while the selected fan is out, and its OFF light shows once they are idle.
inline Countdown g_EquipCoolingSupplyTimer{Seconds(20)};
inline Countdown g_EquipCoolingExhaustTimer{Seconds(20)};
inline bool g_EquipCoolingLampsLost = false;
inline bool g_EquipCoolingSupplyLightBlank = false;
inline bool g_EquipCoolingExhaustLightBlank = false;

// Oxygen
inline bool g_OxygenDeployInhibit = false;
inline bool g_OxygenManualDeployInhibit = false;
inline bool g_OxygenIndicationFrozen = false;
