#pragma once

#include "common/countdown.h"
#include "common/side.h"

// Load relief holds the flaps one detent short of the lever.
enum class FlapLoadRelief { None, From40To30, From30To25, From25To15, From15To10, From10To5 };

inline FlapLoadRelief g_FlapLoadRelief = FlapLoadRelief::None;
inline bool g_FlapLeverFollowsSim = false; // otherwise the lever's position is sent to the simulator again

// The simulator's flap handle, 0 to 16384, at the moment that system B lost its pressure.
inline constexpr int kNoFlapHandleAtHydLoss = -1;
inline int g_FlapHandleAtHydLoss = kNoFlapHandleAtHydLoss;

// On the scale of the flap gauge, 20 at flaps 1.
inline double g_FlapPositionCopy = 0; // as last sensed
inline PerSide<double> g_FlapNeedle{};

// The leading edge devices annunciator. The value is the lamp group's picture.
enum class LeFlapLamps { Dark, Transit, Extended, All };
enum class LeSlatLamps { Dark, Transit, Extended, FullyExtended, All };

inline PerSide<LeFlapLamps> g_LampLeFlapsAnnun{};
inline PerSide<LeSlatLamps> g_LampLeSlatsAnnun{};
inline Countdown g_LeTestTimer;

inline bool g_LampLeFlapsExt = false;
inline bool g_LampLeFlapsTransit = false;
inline bool g_LampLoadRelief = false;
