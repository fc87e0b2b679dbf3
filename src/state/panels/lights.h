#pragma once

#include "common/enum_array.h"
#include "common/side.h"

// The taxi, logo, wing and anti-collision switches are the simulator's own and have no state here.

enum class LandingLight { RetractableLeft, RetractableRight, FixedLeft, FixedRight };
enum class PositionLightPosition { StrobeAndSteady, Off, Steady };

inline EnumArray<LandingLight, bool> g_LandingLightSwitches{};
inline bool g_LandingLightsAll = false; // what the simulator's one landing light is to be
inline PerSide<bool> g_RunwayTurnoffSwitches{};
inline PositionLightPosition g_PositionLightSwitch = PositionLightPosition::Steady;
inline bool g_WheelWellLightSwitch = false;

enum class DomeLightPosition { Dim, Off, Bright };
enum class LightsTestPosition { Test, Bright, Dim };

inline DomeLightPosition g_DomeLightSwitch = DomeLightPosition::Dim;
inline LightsTestPosition g_LightsTestSwitch = LightsTestPosition::Bright;

inline bool LightsTestSelected() { return g_LightsTestSwitch == LightsTestPosition::Test; }
