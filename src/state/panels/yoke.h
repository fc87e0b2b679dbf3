#pragma once

#include <array>

#include "common/side.h"
#include "state/panels/switches.h"

enum class YokeTrimPosition { NoseDown, Centre, NoseUp };

inline SpringSwitch<YokeTrimPosition::Centre> g_YokeStabTrimSwitch;
inline PerSide<PushButton> g_ApDisconnectButtons{};
inline std::array<int, 3> g_YokeWheels{};  // the digits of the memory wheels, left to right
inline PerSide<int> g_RudderPedalAdjust{}; // 0 to 100
