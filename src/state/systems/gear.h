#pragma once

#include "common/countdown.h"
#include "common/enum_array.h"
#include "state/vc/exterior.h"

inline bool g_GearHydraulicPower = false; // there is pressure to move the gear
inline Countdown g_GearHornCutoutTimer;   // holds the gear horn off after the lever has left DN in a go-around

inline EnumArray<GearLeg, bool> g_GearRedLights{};
inline EnumArray<GearLeg, bool> g_GearGreenLights{};
inline EnumArray<GearLeg, bool> g_GearGreenLightsOverhead{};
