#pragma once

#include <array>

#include "common/side.h"

inline std::array<bool, 4> g_LandingLightOperative{};
inline PerSide<bool> g_RunwayTurnoffLightOperative{};
inline PerSide<bool> g_NavLightOperative{};
inline bool g_TaxiLightOperative = false;
inline bool g_LogoLightOperative = false;
inline bool g_WingLightOperative = false;
inline bool g_StrobeLightOperative = false;
