#pragma once

#include <optional>

#include "common/countdown.h"
#include "common/side.h"
#include "state/sim/flight.h"

// The two autopilots and flight directors. Channel A is the left (captain's) side, B the right.

inline PerSide<bool> g_CmdEngaged{};
inline PerSide<bool> g_CwsEngaged{};

// As they were before this tick's autoflight update, so that it can notice a disconnect.
inline PerSide<bool> g_PrevCmdEngaged{};
inline PerSide<bool> g_PrevCwsEngaged{};

// Runs after an engagement, while the channel may still be without servo pressure.
inline PerSide<Countdown> g_CmdPressTicks;

// The side whose altimeter the modes follow; none while both flight directors are off.
inline std::optional<Side> g_FdMasterSide;

inline PerSide<bool> g_FlightDirectorOn{};   // the command bars are in view
inline PerSide<bool> g_TogaFlightDirector{}; // take-off guidance, even with the switch off

inline bool AnyChannelEngaged() { return Any(g_CmdEngaged) || Any(g_CwsEngaged); }
inline bool ChannelEngaged(Side side) { return g_CmdEngaged[side] || g_CwsEngaged[side]; }

// The computer that drives the warnings: A, unless the first officer's side is master.
inline Side MasterChannel() { return g_FdMasterSide.value_or(Side::Left); }

inline Altimeter MasterAltimeter() { return g_FdMasterSide ? kAltimeterOf[*g_FdMasterSide] : Altimeter::Default; }
inline double MasterAltitudeFt() { return g_IndicatedAltitude[MasterAltimeter()].value; }

// Leaves the previous-tick copies alone, so losing the last channel sounds the disconnect warning.
inline void DropChannel(Side side) {
    g_CmdEngaged[side] = false;
    g_CwsEngaged[side] = false;
}
