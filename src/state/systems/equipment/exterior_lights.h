/*
 * Records which exterior lights can work, true meaning operative; all start false, so none counts
 * as working until set.
 */
#pragma once

#include "common/side.h"
#include "state/panels/lights.h"

inline EnumArray<LandingLight, bool> g_LandingLightOperative{};
inline PerSide<bool> g_RunwayTurnoffLightOperative{};
inline PerSide<bool> g_NavLightOperative{};
inline bool g_TaxiLightOperative = false;
inline bool g_LogoLightOperative = false;
inline bool g_WingLightOperative = false;
inline bool g_StrobeLightOperative = false;
