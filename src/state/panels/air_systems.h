#pragma once

#include "common/enum_array.h"
#include "common/side.h"
#include "state/panels/switches.h"

// The short bodies have no forward cabin selector; their PASS CABIN selector is the aft one.
enum class AirZone { ControlCabin, ForwardCabin, AftCabin };

// The short bodies have the first two positions only, marked SUPPLY DUCT and PASS CABIN.
enum class AirTempSource { ControlCabinDuct, ForwardDuct, AftDuct, ForwardCabin, AftCabin, RightPack, LeftPack };

enum class PackPosition { Off, Auto, High };
enum class IsolationValvePosition { Close, Auto, Open };

inline constexpr int kTempSelectorOff = 0;
inline constexpr int kTempSelectorDetents = 8;

inline AirTempSource g_AirTempSourceSelector = AirTempSource::ControlCabinDuct;
inline EnumArray<AirZone, int> g_AirTempSelector{4, 4, 4}; // detent, clockwise; the short bodies start at 0
inline bool g_AirTrimAirSwitch = true;
inline PerSide<bool> g_AirRecircFanSwitch{}; // true is AUTO; the short bodies have the right one only

inline PerSide<PackPosition> g_AirPackSwitch{PackPosition::High, PackPosition::High};
inline IsolationValvePosition g_AirIsolationValveSwitch = IsolationValvePosition::Auto;
inline PerSide<bool> g_AirEngineBleedSwitch{true, true};
inline bool g_AirApuBleedSwitch = false;
inline PushButton g_AirDuctOverheatTest;
inline PushButton g_AirTripResetButton;

inline bool g_CoolingSupplySwitch = false;  // true is ALTERNATE
inline bool g_CoolingExhaustSwitch = false; // true is ALTERNATE

// No control moves these two. The panel state files carry them, and outside programs can read them.
inline int g_AirSpareA = 0;
inline int g_AirSpareB = 0;
