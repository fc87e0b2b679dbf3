#pragma once

#include "common/side.h"
#include "state/sim/flight.h"
#include "state/systems/equipment/unit_status.h"

// The air data and inertial reference units, and the other sensors of the aircraft's motion.

inline PerSide<UnitStatus> g_AdiruStatus{};
inline PerSide<UnitStatus> g_AdiruDisplayStatus{}; // as the display electronics see the unit
inline PerSide<bool> g_AdiruPowerALost{};          // the AC supply; without it the unit runs ON DC
inline PerSide<bool> g_AdiruPowerBLost{};          // the battery supply
inline PerSide<bool> g_AdiruInvalid{};             // no instrument power, or the IRS in neither NAV nor ATT
inline PerSide<bool> g_AirDataInvalid{};           // the angle of attack signal goes with it
inline PerSide<bool> g_PitotAdmInvalid{};
inline PerSide<bool> g_StaticAdmInvalid{};

inline PerSide<bool> g_GpsInvalid{};
inline PerSide<bool> g_RadioAltimeterInvalid{}; // it has no failure: valid whenever it is powered
inline bool g_AirGroundSensingLost = false;     // the systems then take the aircraft for airborne

inline bool AdiruBothPowersLost(Side side) { return g_AdiruPowerALost[side] && g_AdiruPowerBLost[side]; }

inline bool AirDataValid(Side side) { return !g_AirDataInvalid[side] && !g_AdiruInvalid[side]; }
inline bool AnyAirDataValid() { return AirDataValid(Side::Left) || AirDataValid(Side::Right); }

// By a radio altimeter that works.
inline bool SensedHeightBelow(double heightFt) { return !All(g_RadioAltimeterInvalid) && RadioHeightFt() < heightFt; }
