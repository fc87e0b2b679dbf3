#pragma once

#include "common/side.h"
#include "state/sim/airframe.h"
#include "state/sim/flight.h"

// What the ground crew provides or puts right, on request from the CDU menu or the companion module.

inline bool g_GroundPowerAvailable = false;
inline bool g_GroundAirAvailable = false;
inline bool g_OxygenNeedsRefill = false;
inline PerSide<bool> g_IdgConnected{true, true}; // a disconnected drive cannot be reconnected in the cockpit

// Their cable and hose stay connected only so long.
inline bool ParkedOnStand() { return OnGround() && GroundSpeedMps() < 1 && SimParkingBrakeSet(); }
