#pragma once

#include "common/enum_array.h"
#include "state/panels/switches.h"
#include "state/systems/hydraulics.h"

// The overhead flight control panel.

enum class FltControlPosition { StandbyRudder = 1, Off, On };
enum class SpoilerPosition { Off = 1, On };
enum class AltnFlapsMasterPosition { Off = 1, Arm };
enum class AltnFlapsPosition { Up, Off, Down };

inline EnumArray<HydSystem, GuardedSwitch<FltControlPosition::On>> g_FltControlSwitch{};
inline EnumArray<HydSystem, GuardedSwitch<SpoilerPosition::On>> g_SpoilerSwitch{};
inline GuardedSwitch<AltnFlapsMasterPosition::Off> g_AltnFlapsMasterSwitch;
inline bool AlternateFlapsArmed() { return g_AltnFlapsMasterSwitch.position == AltnFlapsMasterPosition::Arm; }
inline AltnFlapsPosition g_AltnFlapsSwitch = AltnFlapsPosition::Off;
inline bool g_YawDamperSwitch = true;
inline PushButton g_LeDevicesTestButton;
